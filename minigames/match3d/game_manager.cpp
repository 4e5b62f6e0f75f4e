/*
 * Runs a level as a chain of heaps: when play starts it copies and shuffles the level's items,
 * then drops each segment's kinds twice over. The first copies are tracked in spawnedItems and
 * report to OnMatchItem as they are collected, and once none is left the next segment follows
 * while the match is still playing. Async matches draw on their own level set and gain time with
 * each new segment.
 */
#include "minigames/match3d/game_manager.h"

#include "engine/core/random.h"
#include "engine/device/screen.h"
#include "framework/look/effects.h"
#include "framework/look/theme.h"
#include "minigames/common/match.h"
#include "minigames/match3d/item.h"
#include "minigames/match3d/sound_manager.h"
#include "sdk/host/current_config.h"

namespace Match3D {
namespace {

using minigames::Match;

constexpr float kHolderSeconds = 0.5f;

}  // namespace

void GameManager::OnCreate() {
    if (instance) return GetObject().Destroy();
    instance = this;
}

void GameManager::OnGameStarted() {
    const leveleditor& currentLevelData = Match::Current()->IsAsync() ? endlesslevels : levels;
    level_ = currentLevelData.LevelData.at(levelvalue - 1);
    // Must be reset before Segment() is read, as the index may still stand at a later segment from
    // an earlier start.
    lvlSegmentIndex = 0;
    // The shuffle empties its source, which is our copy of the level.
    allItems = ShuffleListExtension::ShuffleIntList(level_.TotalObjects);
    AddSessionTime(Segment().timerInSec);
    CreateLevel();
    After(kHolderSeconds, [this] {
        holdercube->SetActive(false);
        SoundManager::instance->OnGameStarted();
    });
}

void GameManager::CreateLevel() {
    SpawnObjects(true);
    SpawnObjects(false);
    minigames::PlaySound("match3d/tumble");
}

void GameManager::SpawnObjects(bool isfirstSpawn) {
    for (const ItemTemplate& kind : Segment().ItemsOf(allItems)) {
        const engine::Ref<engine::Object> copy = engine::Instantiate(*kind, Spawnpoint);
        copy->Move({engine::Random().Range(-1.0f, 1.0f), 0, engine::Random().Range(-2.0f, 0.0f)});
        const engine::Ref<item> spawned = copy->Get<item>();
        spawned->kind = kind;
        // The twin needs no listener: both halves of a pair are destroyed together, so the first
        // copy's event stands for the pair.
        if (!isfirstSpawn) continue;
        spawnedItems.push_back(spawned);
        spawned->Collected.Listen(*this, &GameManager::OnMatchItem);
    }
}

void GameManager::OnMatchItem(item& collected) {
    std::erase(spawnedItems, engine::Ref<item>(&collected));
    if (!spawnedItems.empty() || !Match::Current()->IsPlaying()) return;

    // Wraps round, so with five segments index 4 is followed by 0. The shuffled order stays, so
    // the same kinds come back.
    lvlSegmentIndex = (lvlSegmentIndex + 1) % static_cast<int>(level_.segmentRange.size());
    const bool addsTime = Match::Current()->IsAsync();
    if (addsTime) AddSessionTime(Segment().timerInSec);
    AnnounceSegment(addsTime);
    CreateLevel();
}

void GameManager::AnnounceSegment(bool addsTime) const {
    const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
    const KUVSDK::Wording cleared{"Table cleared!", "أفرغت الطاولة!"};
    look::FloatingText(cleared.Chosen(), middle + engine::Vec2{0, 320}, look::kGold, 110);
    if (addsTime) {
        look::FloatingText("+" + minigames::FormatMinutesAndSeconds(Segment().timerInSec),
                           middle + engine::Vec2{0, 170}, look::kGreen, 120);
    }
    minigames::PlaySound("match3d/cleared");
}

}  // namespace Match3D
