#pragma once

// The theme and all the shared widgets, for the files that build scenes.
//
//     auto page = look::Page(engine::AddCanvas("Canvas"), "Shop", "Shop");
//     look::CoinAmount(page.header, "5,000").Dock(anchor::kRight, {look::kMargin, 0});
//     look::PrimaryButton(page.content, "Button-Buy", "Buy").Dock(anchor::kBottom, {0, 80});
//
//     auto pause = look::Modal(page.root, "Pause", {820, 640});
//     look::Title(pause.card, "Paused");
//     look::Column(pause.card, {look::PrimaryButton("Button-Resume", "Resume"),
//                               look::QuietButton("Button-Leave", "Leave")});

#include "engine/ui/canvas.h"
#include "framework/look/buttons.h"
#include "framework/look/choices.h"
#include "framework/look/effects.h"
#include "framework/look/fields.h"
#include "framework/look/hints.h"
#include "framework/look/labels.h"
#include "framework/look/layout.h"
#include "framework/look/meters.h"
#include "framework/look/motion.h"
#include "framework/look/pictures.h"
#include "framework/look/sounds.h"
#include "framework/look/surfaces.h"
#include "framework/look/theme.h"
