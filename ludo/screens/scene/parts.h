#pragma once

#include <array>
#include <string>

#include "engine/core/type_name.h"
#include "framework/look/look.h"
#include "ludo/framework/screen_factory.h"
#include "ludo/shell/network_interactable_button.h"

namespace KUVSDK {
class WebImage;
}

/// What Ludo's screens are built from.
namespace qo::ludo::ui::scene {

using engine::Color;
using engine::Label;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using look::Widget;
namespace anchor = engine::anchor;

/// Of the cards on a page.
inline constexpr float kCardWidth = 984;
/// Of what lies on such a card.
inline constexpr float kInnerWidth = 920;
/// The foot of the screen, which the tutorial's hint may cover.
inline constexpr float kHintHeight = 140;
/// In the order of PlayerColors.
inline constexpr std::array kSeatColors{Color::Hex(0xF5475B), Color::Hex(0x2FC873), Color::Hex(0xFFC02E),
                                        Color::Hex(0x3A9BFF)};

/// Where screens are built. A later one is drawn over an earlier one.
struct Stage {
    Ref<Object> canvas;
    Ref<ScreenFactory> factory;

    /// Makes `root` the screen `T`: hidden, named after it and known to the factory.
    template <class T>
    Ref<T> Adopt(Ref<Object> root) const {
        root->SetActive(false);
        root->SetName(engine::SimpleTypeName(typeid(T)));
        const Ref<T> screen = root->Add<T>();
        factory->allPanels.push_back(screen);
        return screen;
    }
    look::PageParts Page(std::string title) const { return look::Page(canvas, "Page", std::move(title)); }
    look::ModalParts Modal(Vec2 cardSize) const { return look::Modal(canvas, "Dialog", cardSize); }
};

/// The game's name over a board with pawns and dice, 1000 x 640.
Widget<Object> Logo(Ref<Object> parent);
/// An empty line for a refusal.
Widget<Label> ErrorLine(Ref<Object> parent);
/// "Button-Start", at the foot of a page.
Widget<engine::Button> StartButton(Ref<Object> parent, std::string text);
Ref<NetworkInteractableButton> NeedsNetwork(Ref<Object> button);

/// The strip that says who is playing.
struct PlayerBar {
    Widget<Object> root;
    /// Holds the picture, the name and the id.
    Widget<Object> identity;
    Ref<KUVSDK::WebImage> picture;
    Ref<Label> name;
    Ref<Label> id;
    Ref<Label> coins;
    Ref<Label> lives;
};

/// Along the top of `parent`.
PlayerBar AddPlayerBar(Ref<Object> parent);

// The screens, by the file that builds them.

void AddMainMenu(const Stage& stage);
void AddSignInPages(const Stage& stage);
void AddSetupPages(const Stage& stage);
void AddWaitingRooms(const Stage& stage);
void AddOwnProfilePages(const Stage& stage);
void AddOpponentProfile(const Stage& stage);
/// Nobody can log out in the middle of a game.
void AddSettingsPage(const Stage& stage, bool offersLogout);
void AddMenuDialogs(const Stage& stage);
void AddTableDialogs(const Stage& stage);
/// The loading screens, and the messages over them.
void AddCommonDialogs(const Stage& stage);

}  // namespace qo::ludo::ui::scene
