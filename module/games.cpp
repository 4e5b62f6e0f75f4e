/*
 * Registers what one new module can run: sounds are switched on, then come the SDK and the
 * gallery, then the games that the build selects. Each MOVRA_WITH_ macro guards both a game's
 * include and its Register call, so a game that is left out needs neither its header nor its code.
 * MovraCreate calls this between making the runtime and loading the start scene, because scenes
 * are loaded by name.
 */
#include "module/games.h"

#include "framework/look/sounds.h"
#include "module/gallery/gallery.h"
#include "sdk/devtools/developer_scenes.h"
#include "sdk/scene/sdk_scene.h"

#ifdef MOVRA_WITH_LUDO
#include "ludo/register.h"
#endif
#ifdef MOVRA_WITH_CHESS
#include "chess/register.h"
#endif
#ifdef MOVRA_WITH_BOWLING
#include "minigames/bowling/register.h"
#endif
#ifdef MOVRA_WITH_SOCCER
#include "minigames/soccer/register.h"
#endif
#ifdef MOVRA_WITH_BUBBLE
#include "minigames/bubble/register.h"
#endif
#ifdef MOVRA_WITH_BLOCK
#include "minigames/block/register.h"
#endif
#ifdef MOVRA_WITH_KNIFE
#include "minigames/knife/register.h"
#endif
#ifdef MOVRA_WITH_SPACE
#include "minigames/space/register.h"
#endif
#ifdef MOVRA_WITH_COLORSROAD
#include "minigames/colorsroad/register.h"
#endif
#ifdef MOVRA_WITH_FRUIT
#include "minigames/fruit/register.h"
#endif
#ifdef MOVRA_WITH_HELIX
#include "minigames/helix/register.h"
#endif
#ifdef MOVRA_WITH_MATCH3D
#include "minigames/match3d/register.h"
#endif

void movra::RegisterEverything() {
    // An earlier module in this process may have switched them off.
    look::SetSoundsOn(true);

    // These three are in every build, whatever games it holds.
    KUVSDK::RegisterSdk();
    KUVSDK::RegisterDeveloperTools();
    gallery::Register();

#ifdef MOVRA_WITH_LUDO
    // A new game needs its include and its call under the same macro: the include alone still
    // builds, but leaves the game unregistered.
    ludo::Register();
#endif
#ifdef MOVRA_WITH_CHESS
    chess::Register();
#endif
#ifdef MOVRA_WITH_BOWLING
    bowling::Register();
#endif
#ifdef MOVRA_WITH_SOCCER
    soccer::Register();
#endif
#ifdef MOVRA_WITH_BUBBLE
    bubble::Register();
#endif
#ifdef MOVRA_WITH_BLOCK
    block::Register();
#endif
#ifdef MOVRA_WITH_KNIFE
    knife::Register();
#endif
#ifdef MOVRA_WITH_SPACE
    space::Register();
#endif
#ifdef MOVRA_WITH_COLORSROAD
    colorsroad::Register();
#endif
#ifdef MOVRA_WITH_FRUIT
    fruit::Register();
#endif
#ifdef MOVRA_WITH_HELIX
    helix::Register();
#endif
#ifdef MOVRA_WITH_MATCH3D
    match3d::Register();
#endif
}
