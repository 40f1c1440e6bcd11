#include "drawingsurface.h"
