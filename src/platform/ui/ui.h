// The UI as game code sees it: canvases and rect transforms (ui_layout.h), pictures and
// masks (ui_graphic.h), labels (ui_text.h), pointer events and the event system
// (ui_events.h), and the controls.
#pragma once

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_call.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_scroll_rect.h"
#include "platform/ui/ui_scrollbar.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_toggle.h"
