#include "opening_book.h"

#include <algorithm>

namespace {

constexpr char kMagic[8] = {'T', 'A', 'L', 'V', 'B', 'O', 'O', 'K'};
constexpr uint16_t kVersion = 1;
// Magic, version (2), depth (1), reserved (1), entries (4), checksum (4).
constexpr std::size_t kHeaderBytes = sizeof(kMagic) + 12;
// A key, the number of moves, and at most one move a cell.
constexpr std::size_t kLongestEntry = kBookKeyBytes + 1 + kRowCells;

// Key bytes: the 18 counts, the two bases, both tuz, the flags.
constexpr std::size_t kBasesAt = kBoardCells;
constexpr std::size_t kTuzAt = kBoardCells + 2;
constexpr std::size_t kFlagsAt = kBoardCells + 3;
constexpr uint8_t kSecondToMove = 1;
constexpr uint8_t kTournament = 2;

void PutNumber(std::string& out, uint64_t value, int32_t bytes) {
    for (int32_t i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

uint64_t GetNumber(std::string_view bytes, std::size_t at, int32_t count) {
    uint64_t value = 0;
    for (int32_t i = 0; i < count; ++i) {
        value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// FNV-1a over the entries: a flipped or lost byte shows.
uint32_t Checksum(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return hash;
}

// The position of a key, if it is a sound one: every count in range, 162
// balls in all, each tuz a cell the rules let be claimed and empty, no
// flag but ours.
bool PositionOf(const TBookKey& key, TGameState& state) {
    if ((key[kFlagsAt] & ~(kSecondToMove | kTournament)) != 0) {
        return false;
    }
    state = TGameState::Start((key[kFlagsAt] & kTournament) != 0 ? ERules::Tournament
                                                                 : ERules::Program);
    state.ToMove = (key[kFlagsAt] & kSecondToMove) != 0 ? 2 : 1;
    int32_t total = 0;
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        state.Cells[cell] = key[cell - 1];
        total += state.Cells[cell];
    }
    for (int32_t player = 1; player <= 2; ++player) {
        state.Bases[player] = key[kBasesAt + player - 1];
        total += state.Bases[player];
    }
    state.Tuz[1] = key[kTuzAt] & 0x0F;
    state.Tuz[2] = key[kTuzAt] >> 4;
    if (total != kTotalBalls) {
        return false;
    }
    for (int32_t player = 1; player <= 2; ++player) {
        const int32_t tuz = state.Tuz[player];
        if (tuz == 0) {
            continue;
        }
        if (tuz >= kRowCells || tuz == state.Tuz[OtherPlayer[player]] ||
            state.Cells[TuzCell(player, tuz)] != 0) {
            return false;
        }
    }
    return true;
}

bool SoundMoves(const TGameState& state, const uint8_t* moves, std::size_t count) {
    if (count == 0 || count > static_cast<std::size_t>(kRowCells)) {
        return false;
    }
    bool seen[kRowCells + 1] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const int32_t move = moves[i];
        if (!IsCellNumber(move) || seen[move] || state.Cells[PlayerPit[state.ToMove][move]] == 0) {
            return false;
        }
        seen[move] = true;
    }
    return true;
}

// The entries after the header; `book` gets them when all are sound.
EBookError ReadEntries(std::string_view bytes, uint32_t count, TOpeningBook& book) {
    std::size_t at = 0;
    TBookKey previous{};
    TBookKey key{};
    for (uint32_t i = 0; i < count; ++i) {
        if (bytes.size() - at < kBookKeyBytes + 1) {
            return EBookError::Truncated;
        }
        std::copy(bytes.begin() + at, bytes.begin() + at + kBookKeyBytes, key.begin());
        const std::size_t moves = static_cast<uint8_t>(bytes[at + kBookKeyBytes]);
        at += kBookKeyBytes + 1;
        if (moves > bytes.size() - at) {
            return EBookError::Truncated;
        }
        TGameState state;
        if (!PositionOf(key, state)) {
            return EBookError::BadPosition;
        }
        const auto* first = reinterpret_cast<const uint8_t*>(bytes.data() + at);
        if (!SoundMoves(state, first, moves)) {
            return EBookError::BadMove;
        }
        if (i > 0 && !(previous < key)) {
            return EBookError::Unordered;
        }
        book.Set(state, std::vector<int32_t>(first, first + moves));
        previous = key;
        at += moves;
    }
    return at == bytes.size() ? EBookError::None : EBookError::Truncated;
}

}  // namespace

TBookKey BookKey(const TGameState& state) {
    TBookKey key{};
    for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
        key[cell - 1] = static_cast<uint8_t>(state.Cells[cell]);
    }
    key[kBasesAt] = static_cast<uint8_t>(state.Bases[1]);
    key[kBasesAt + 1] = static_cast<uint8_t>(state.Bases[2]);
    key[kTuzAt] = static_cast<uint8_t>((state.Tuz[1] & 0x0F) | ((state.Tuz[2] & 0x0F) << 4));
    key[kFlagsAt] = static_cast<uint8_t>((state.ToMove == 2 ? kSecondToMove : 0) |
                                         (state.Rules == ERules::Tournament ? kTournament : 0));
    return key;
}

std::vector<int32_t> TOpeningBook::Moves(const TGameState& state) const {
    const auto found = entries_.find(BookKey(state));
    if (found == entries_.end()) {
        return {};
    }
    return std::vector<int32_t>(found->second.begin(), found->second.end());
}

int32_t TOpeningBook::Choose(const TGameState& state, std::mt19937_64& random) const {
    const auto found = entries_.find(BookKey(state));
    if (found == entries_.end()) {
        return 0;
    }
    const std::vector<uint8_t>& moves = found->second;
    return moves[static_cast<std::size_t>(random() % moves.size())];
}

bool TOpeningBook::Set(const TGameState& state, const std::vector<int32_t>& moves) {
    TGameState sound;
    const TBookKey key = BookKey(state);
    if (!PositionOf(key, sound) || sound != state) {
        return false;
    }
    std::vector<uint8_t> cells;
    for (const int32_t move : moves) {
        if (!IsCellNumber(move)) {
            return false;
        }
        cells.push_back(static_cast<uint8_t>(move));
    }
    if (!SoundMoves(state, cells.data(), cells.size())) {
        return false;
    }
    entries_[key] = std::move(cells);
    return true;
}

const char* BookErrorText(EBookError error) {
    switch (error) {
        case EBookError::None:
            return "no error";
        case EBookError::NotABook:
            return "not an opening book";
        case EBookError::NewVersion:
            return "a book format this program does not know";
        case EBookError::TooLarge:
            return "larger than a book may be";
        case EBookError::Truncated:
            return "cut short, or with bytes past its end";
        case EBookError::Damaged:
            return "damaged: the checksum does not hold";
        case EBookError::BadHeader:
            return "a header field out of range";
        case EBookError::BadPosition:
            return "an entry is no sound position";
        case EBookError::BadMove:
            return "an entry's moves are not the side to move's cells";
        case EBookError::Unordered:
            return "the entries are not in order";
    }
    return "unknown error";
}

std::string WriteBook(const TOpeningBook& book) {
    std::string entries;
    for (const auto& [key, moves] : book.Entries()) {
        entries.append(key.begin(), key.end());
        entries += static_cast<char>(moves.size());
        entries.append(moves.begin(), moves.end());
    }
    std::string out(kMagic, sizeof(kMagic));
    PutNumber(out, kVersion, 2);
    PutNumber(out, static_cast<uint64_t>(std::clamp(book.Depth(), 0, kMaxBookDepth)), 1);
    PutNumber(out, 0, 1);
    PutNumber(out, book.Size(), 4);
    PutNumber(out, Checksum(entries), 4);
    return out + entries;
}

EBookError ReadBook(std::string_view bytes, TOpeningBook& book) {
    book = TOpeningBook();
    if (bytes.size() < sizeof(kMagic) ||
        !std::equal(kMagic, kMagic + sizeof(kMagic), bytes.data())) {
        return EBookError::NotABook;
    }
    if (bytes.size() < kHeaderBytes) {
        return EBookError::Truncated;
    }
    if (GetNumber(bytes, 8, 2) != kVersion) {
        return EBookError::NewVersion;
    }
    const auto depth = static_cast<int32_t>(GetNumber(bytes, 10, 1));
    if (depth > kMaxBookDepth || GetNumber(bytes, 11, 1) != 0) {
        return EBookError::BadHeader;
    }
    const auto count = static_cast<uint32_t>(GetNumber(bytes, 12, 4));
    if (count > kMaxBookEntries || bytes.size() > kHeaderBytes + kMaxBookEntries * kLongestEntry) {
        return EBookError::TooLarge;
    }
    const std::string_view entries = bytes.substr(kHeaderBytes);
    if (Checksum(entries) != GetNumber(bytes, 16, 4)) {
        return EBookError::Damaged;
    }
    TOpeningBook read;
    const EBookError error = ReadEntries(entries, count, read);
    if (error != EBookError::None) {
        return error;
    }
    read.SetDepth(depth);
    book = std::move(read);
    return EBookError::None;
}
