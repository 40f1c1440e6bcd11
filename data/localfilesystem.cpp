#include "localfilesystem.h"
