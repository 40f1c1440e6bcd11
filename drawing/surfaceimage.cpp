#include "surfaceimage.h"
