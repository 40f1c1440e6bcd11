#include "headerlabels.h"
