#include "applicationicon.h"
