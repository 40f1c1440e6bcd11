#include "classcounting.h"
