#include "GuiTestMain.h"
