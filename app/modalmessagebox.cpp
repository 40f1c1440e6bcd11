#include "modalmessagebox.h"
