#include "xdgopener.h"
