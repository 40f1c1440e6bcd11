#include "histogramdrawing.h"
