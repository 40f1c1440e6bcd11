#include "frequencyactions.h"
