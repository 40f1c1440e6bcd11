#include "datafilepath.h"
