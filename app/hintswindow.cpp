#include "hintswindow.h"
