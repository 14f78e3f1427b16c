#pragma once
// The records the undo and redo journals carry, and their byte forms. Point
// references travel as point numbers, not table indices, so an entry still
// finds its points after other points have been deleted or restored.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "base/Binary.h"
#include "model/Project.h"
#include "model/SelectionList.h"

namespace varn {

// One entity as its table holds it; a polyline is its header followed by its
// vertex records, every other element a single record.
using EntityValue =
    std::variant<PointRecord, SurveyPointRecord, SymbolRecord, RsRecord, BuildingRsRecord,
                 TextRecord, LineRecord, std::vector<ElementRecord>, RegionRecord, ImageRecord>;

// Which journal a payload goes to: points keep their id and number as absolute
// values in the undo journal, only the number in the redo journal.
enum class JournalSide { Undo, Redo };

// "Rs ler" records that name a traverse or a triangulation point by index.
inline constexpr std::uint8_t kRsTraverseCode = 11;
inline constexpr std::uint8_t kRsTriangulationCode = 21;
inline constexpr std::size_t kRsNameBytes = 10;

// The entity of this kind at index (1-based); a polyline with its vertices.
EntityValue ReadEntity(const Project& project, EntityKind kind, int index);

Bytes EncodePayload(const Project& project, const EntityValue& value, JournalSide side);

struct DecodedPayload {
  EntityValue value;
  // False when a point it refers to is no longer in the project.
  bool complete = true;
};
// nullopt when the bytes do not hold a record of this kind.
std::optional<DecodedPayload> DecodePayload(const Project& project, EntityKind kind,
                                            ByteView payload);

// The id an entity is found by after renumbering; records without an id
// (survey rows, building rows) give nullopt and are found by content.
std::optional<std::int32_t> EntityIdOf(const EntityValue& value);

// Point number of the point at index, 0 outside the table.
std::int32_t PointNumberAt(const Project& project, int index);
// Index of the point with this number, 0 when there is none.
int PointIndexOf(const Project& project, std::int32_t number);

// Element kinds of the element table by the kind field of their first record.
EntityKind ElementEntityKind(const ElementRecord& first);
bool IsElementKind(EntityKind kind);
// The records a polyline occupies after its header.
int PolylineVertexRecords(const ElementRecord& header);

}  // namespace varn
