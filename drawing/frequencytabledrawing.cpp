#include "frequencytabledrawing.h"
