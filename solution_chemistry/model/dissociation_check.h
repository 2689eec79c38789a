#pragma once
// Reading the number fields of the dissociation windows, and the check the editors make of an
// equation before a record is stored.
#include <optional>
#include <string>

#include "engine/reaction.h"
#include "solution_chemistry/model/dissociation_texts.h"

// A field of these windows is read with at most this many characters.
inline constexpr std::size_t SlotReadLimit = 37;

// The text cut to the read limit, its blanks removed.
std::string SlotText(std::string text);

// H3O+ or OH-: the ion of water in the equation of a weak acid or base.
bool IsWaterIon(const std::string& text);
// A weak acid's or base's formula with the water it reacts with, as the balance check reads the
// equation; a formula that fills its line stays as it is.
std::string WithWater(std::string formula);

// The refusal message of a dissociation that does not balance as typed; none when it does.
std::optional<DissociationText> DissociationRefusal(const DissociationRows& rows);
