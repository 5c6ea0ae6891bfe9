#pragma once

// What nearly every screen's source file needs.

#include "platform/services/Analytics.h"
#include "platform/services/Toast.h"
#include "platform/widgets/HtmlColor.h"
#include "shell/config/Configuration.h"
#include "shell/link/HTTPManager.h"
#include "shell/link/SocketManager.h"
#include "shell/navigation/GuiManager.h"
#include "shell/navigation/LoadingIndicator.h"
#include "shell/util/Utilities.h"
