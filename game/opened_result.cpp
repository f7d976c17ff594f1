#include "opened_result.h"

TOpenedResult TOpenedResult::Of(const TGameRecord& game) {
    return {game.Result, game.ResultComment, game.Moves};
}

void TOpenedResult::ApplyTo(TGameRecord& record) const {
    if (Result.empty() || record.Moves != Moves) {
        return;
    }
    record.Result = Result;
    record.SetTag("Result", Result);
    record.ResultComment = Comment;
}
