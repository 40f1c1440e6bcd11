#include "textdecoding.h"
