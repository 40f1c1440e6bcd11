#include "datafileeditor.h"
