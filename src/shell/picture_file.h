#pragma once
#include <string>
#include <string_view>

namespace skylore {

// What is wrong with the bytes of a picture file that its decoder may not
// notice: a Windows bitmap cut short still decodes, its missing rows black.
// Empty when the bytes hold a whole bitmap or PNG picture, or a picture of
// another kind (left to the decoder).
std::string picture_damage(std::string_view bytes);

}  // namespace skylore
