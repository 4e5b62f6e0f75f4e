/*
 * Rebuilds one icon per knife for a new log, then dims them from the front.
 */
#include "minigames/knife/match/knife_counter.h"

namespace KunaiThrow {

void KnifeCounter::setUpCounter(int totalKnife) {
    for (const auto& icon : iconList) icon->GetObject().Destroy();
    iconList.clear();
    for (int i = 0; i < totalKnife; ++i)
        iconList.push_back(engine::Instantiate(knifeIcon, GetObject())->Get<engine::Image>());
    setHitedKnife(0);
}

void KnifeCounter::setHitedKnife(int val) {
    // With five icons and a value of 2, icons 0 and 1 are dimmed; 0 lights them all.
    for (int i = 0; i < std::ssize(iconList); ++i)
        iconList[i]->sprite = i < val ? deactivateImage : activateImage;
}

}  // namespace KunaiThrow
