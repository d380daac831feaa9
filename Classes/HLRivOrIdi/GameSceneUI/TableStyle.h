/*
 * Gathers the look and rules of this variant's table in one compile-time constant, kTableStyle,
 * which ties the shared landlord table to this variant's sub commands for playing and passing. The
 * own hand and the other hands go through handLook, so they differ only in sheet and spacing.
 * Places given by bySeat start with the own seat, as the clock places show.
 */
#pragma once

#include "HLRivOrIdi/GameSceneUI/Protocol.h"
#include "table/SettingLayer.h"
#include "table/landlord/TableLayer.h"

namespace hlland_game {

// Builds the look of a hand from its card sheet and the distance between cards; all else is the
// same for every hand.
constexpr landlord::HandLook handLook(table::CardSheet sheet, float spacing)
{
    // Whatever their sheet, cards are equally wide while they are dealt.
    constexpr float kDealtWidth = 141 * 0.6f;
    // The deal scale evens out the sheets: 84.6 / 145 is about 0.58 for the own cards and 84.6 /
    // 66 about 1.28 for the small ones, so both are 84.6 wide while dealt.
    return {.hand = {.sheet = sheet, .restY = 0, .raisedY = 20, .touchBesideLowers = true},
            .scale = 1,
            .spacing = spacing,
            .spread = landlord::HandLook::Spread::Columns,
            .dealScale = kDealtWidth / sheet.cell.width,
            .dealMoveSeconds = 0.6f,
            .dealPauseSeconds = 1,
            .counterDigit = {24, 32}};
}

/// The own clock while the player gets ready, calls, robs or doubles.
constexpr engine::Vec2 kQuestionClock{0.5, 0.63};

// Designated initializers must keep the order in which the fields are declared, so a new entry
// can't go just anywhere.
constexpr landlord::TableStyle kTableStyle{
    .rules = landlord::kVariantRules,
    .playSub = static_cast<uint16_t>(Sub::OutCards),
    .passSub = static_cast<uint16_t>(Sub::Pass),
    .settings = table::kClickingSettings,
    .seats = {.seat = {.headPosition = {0, 5},
                       .headSize = 90,
                       .nameSize = {80, 20},
                       .cutsGold = true,
                       .bubble = {.offset = {102, 87},
                                  .seconds = 3,
                                  .textSize = {160, 47},
                                  .faceSize = {120, 70},
                                  .faceAt = engine::Vec2{60, 42},
                                  .widestText = 350}},
              .places = landlord::bySeat<engine::Vec2>({0.0736, 0.1088}, {0.9441, 0.5212}, {0.0555, 0.5212}),
              .placesWithLandlord = landlord::bySeat<engine::Vec2>({0.094, 0.1693}, {0.9141, 0.5309}, {0.0841, 0.5309}),
              .clock = {.digitSize = {14, 20}, .padsSteps = true},
              .clockPlaces = landlord::bySeat<engine::Vec2>(kQuestionClock, {0.715, 0.7}, {0.285, 0.7}),
              .clockScale = 1,
              .ownClockWarns = true,
              .readySeconds = 25},
    .readyClock = kQuestionClock,
    .playClock = {0.5, 0.6},
    .handPlaces = landlord::bySeat<engine::Vec2>({0.57, 0.2515}, {0.8172, 0.5}, {0.1922, 0.5}),
    .ownHand = handLook({"game/card.png", {145, 161}}, 45),
    .otherHands = handLook({"game/card_small.png", {49, 66}}, 30),
    .tricks =
        landlord::bySeat<landlord::TrickPlace>({{0.5, 0.5}, 0.4f, 40}, {{0.695, 0.65}, 1, 30}, {{0.335, 0.65}, 1, 30}),
    .effects = {.alarms = landlord::bySeat<engine::Vec2>({0.2, 0.18}, {0.87, 0.8}, {0.13, 0.8}),
                .bombDelay = 0.5f,
                .rocketSounds = true},
    .dealDelay = 2.5f,
    .completesSelection = true,
    .recordsOwnPlay = false,
    .resultButtonsClick = true,
};

} // namespace hlland_game
