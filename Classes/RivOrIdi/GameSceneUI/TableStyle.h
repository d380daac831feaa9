/*
 * Gathers the constants that fit the shared landlord table to the classic game: its rules, the sub
 * commands it sends, and the places, sizes and timings of what it shows. Places are numbers
 * between 0 and 1, while sizes and offsets are in larger units. `kTableStyle` is put together at
 * compile time from the smaller pieces above it.
 */
#pragma once

#include "RivOrIdi/GameSceneUI/Protocol.h"
#include "table/SettingLayer.h"
#include "table/landlord/TableLayer.h"

namespace ddz_game {

constexpr table::CardSheet kCardSheet{"game/card.png", {166, 235}};
constexpr float kCardRestY = 35;

// The own hand and the others differ only in scale and spacing, so a change in here reaches both.
// A raised card sits 20 above its rest, at 55 instead of 35.
constexpr landlord::HandLook handLook(float scale, float spacing)
{
    return {.hand = {.sheet = kCardSheet, .restY = kCardRestY, .raisedY = 55, .touchBesideLowers = true},
            .scale = scale,
            .spacing = spacing,
            .spread = landlord::HandLook::Spread::Row,
            .dealScale = 0.6f,
            .dealMoveSeconds = 0.3f,
            .dealPauseSeconds = 0,
            .counterDigit = {22, 34}};
}

// The second place is on the right and the third on the left, as in the other `bySeat` lists
// below. One constant serves before and after the landlord is known, so the seats stay put.
constexpr auto kSeatPlaces = landlord::bySeat<engine::Vec2>({0.02, 0.24}, {0.932, 0.567}, {0.095, 0.567});

// The play and pass commands are the client's own, 2 and 3, not the 103 and 104 with which the
// server reports them.
constexpr landlord::TableStyle kTableStyle{
    .rules = landlord::kClassicRules,
    .playSub = static_cast<uint16_t>(Sub::OutCards),
    .passSub = static_cast<uint16_t>(Sub::Pass),
    .settings = table::kSavingSettings,
    .seats = {.seat = {.headSize = 70,
                       .nameSize = {80, 20},
                       .cutsGold = true,
                       .bubble = {.offset = {93, 50}, .textSize = {170, 45}, .faceScale = 0.65f}},
              .places = kSeatPlaces,
              .placesWithLandlord = kSeatPlaces,
              .clock = {.digitSize = {18, 24}},
              .clockPlaces = landlord::bySeat<engine::Vec2>({0.4, 0.7}, {0.84, 0.76}, {0.19, 0.76}),
              .clockScale = 0.7f,
              .ownClockWarns = false,
              .readySeconds = 30},
    .readyClock = {0.5, 0.7},
    .playClock = {0.415, 0.45},
    .handPlaces = landlord::bySeat<engine::Vec2>({0.57, 0.2}, {0.84, 0.5}, {0.19, 0.5}),
    .ownHand = handLook(0.75f, 50),
    .otherHands = handLook(0.4f, 20),
    .tricks = landlord::bySeat<landlord::TrickPlace>({{0.5, 0.52}, 0.6f, 50}, {{0.67, 0.65}, 0.6f, 50},
                                                     {{0.33, 0.65}, 0.6f, 50}),
    .effects = {.alarms = landlord::bySeat<engine::Vec2>({0.19, 0.15}, {0.84, 0.62}, {0.19, 0.62}),
                .bombDelay = 0,
                .rocketSounds = false},
    .dealDelay = 0.3f,
    .completesSelection = false,
    .recordsOwnPlay = true,
    .resultButtonsClick = false,
};

constexpr engine::Vec2 kCallClock{0.2, 0.45};

} // namespace ddz_game
