#pragma once

#include <array>
#include <cstddef>

namespace jsys_game {

/// An animal's number is also that of the area on which it is backed.
enum class Animal { Lion, Panda, Monkey, Rabbit, Eagle, Peacock, Pigeon, Swallow, SilverShark, GoldShark };

constexpr size_t kAreaBirds = 10;
constexpr size_t kAreaBeasts = 11;
constexpr size_t kAreas = 12;
/// The ring's cells are numbered clockwise from the top left corner.
constexpr int kCells = 28;
constexpr size_t kHistoryLength = 10;

constexpr size_t areaOf(Animal animal)
{
    return static_cast<size_t>(animal);
}

constexpr bool isShark(Animal animal)
{
    return animal >= Animal::SilverShark;
}

constexpr Animal GetAnimal(int cell)
{
    using enum Animal;
    constexpr std::array<Animal, kCells> kRing{SilverShark, Eagle,       Eagle,  Eagle,  GoldShark, Lion,    Lion,
                                               Lion,        SilverShark, Panda,  Panda,  GoldShark, Monkey,  Monkey,
                                               SilverShark, Rabbit,      Rabbit, Rabbit, GoldShark, Swallow, Swallow,
                                               Swallow,     SilverShark, Pigeon, Pigeon, GoldShark, Peacock, Peacock};
    return kRing[cell];
}

/// The area of a cell's group. The sharks have none, and stand for themselves.
constexpr size_t GetAnimalType(int cell)
{
    const Animal animal = GetAnimal(cell);
    if (isShark(animal))
        return areaOf(animal);
    return animal >= Animal::Eagle ? kAreaBirds : kAreaBeasts;
}

} // namespace jsys_game
