// talvoro-tune: fits the master's evaluation weights to the results of
// games, in Texel's manner. Reads the positions written by talvoro-match
// --positions, keeps the quiet ones (the side to move has no capture or
// claim, so the static value is the search's value there) of finished
// games, and fits a logistic model of the side to move's result (1, ½ or 0)
// on the evaluation's counts (EvalFeatures) by Newton's method. The
// weights come out scaled to 100 a ball of base lead, the evaluation's unit.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_state.h"
#include "master.h"
#include "master_eval.h"

namespace {

constexpr int kFeatures = 7;
const char* const kNames[kFeatures] = {"base", "tuz", "tuz-on-board", "cells",
                                       "row",  "odd", "threat"};

struct TSample {
    double X[kFeatures];
    double Result;  // for the side to move
};

void Counts(const TGameState& state, double* x) {
    const TEvalFeatures f = EvalFeatures(state);
    x[0] = f.Base;
    x[1] = f.HeldTuz;
    x[2] = static_cast<double>(f.TuzOnBoard) / kTotalBalls;
    x[3] = f.NonEmptyCell;
    x[4] = f.RowBall;
    x[5] = f.OddCell;
    x[6] = f.Threat;
}

bool Quiet(const TGameState& state) {
    for (int32_t number = 1; number <= kRowCells; ++number) {
        if (CaptureOf(state, number) > 0) {
            return false;
        }
    }
    return true;
}

double Sigmoid(double z) {
    return 1 / (1 + std::exp(-z));
}

// The mean cross-entropy of the model `beta` over `samples`, counting the
// features in `used` only.
double Loss(const std::vector<TSample>& samples, const double* beta, const bool* used) {
    double loss = 0;
    for (const TSample& s : samples) {
        double z = 0;
        for (int i = 0; i < kFeatures; ++i) {
            z += used[i] ? beta[i] * s.X[i] : 0;
        }
        const double p = std::min(std::max(Sigmoid(z), 1e-12), 1 - 1e-12);
        loss -= s.Result * std::log(p) + (1 - s.Result) * std::log(1 - p);
    }
    return loss / static_cast<double>(samples.size());
}

// Solves a x = b in place by Gaussian elimination; `n` unknowns.
void Solve(double a[kFeatures][kFeatures], double* b, int n) {
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row) {
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) {
                pivot = row;
            }
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (int row = 0; row < n; ++row) {
            if (row != col && a[col][col] != 0) {
                const double factor = a[row][col] / a[col][col];
                for (int k = col; k < n; ++k) {
                    a[row][k] -= factor * a[col][k];
                }
                b[row] -= factor * b[col];
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        b[i] = a[i][i] != 0 ? b[i] / a[i][i] : 0;
    }
}

// Newton's method on the features in `used`; a little ridge keeps a
// feature that hardly varies from running away.
void Fit(const std::vector<TSample>& samples, double* beta, const bool* used) {
    std::vector<int> index;
    for (int i = 0; i < kFeatures; ++i) {
        if (used[i]) {
            index.push_back(i);
        }
    }
    const int n = static_cast<int>(index.size());
    for (int step = 0; step < 30; ++step) {
        double hessian[kFeatures][kFeatures] = {};
        double gradient[kFeatures] = {};
        for (const TSample& s : samples) {
            double z = 0;
            for (int i : index) {
                z += beta[i] * s.X[i];
            }
            const double p = Sigmoid(z);
            const double weight = p * (1 - p);
            for (int a = 0; a < n; ++a) {
                gradient[a] += (p - s.Result) * s.X[index[a]];
                for (int b = 0; b < n; ++b) {
                    hessian[a][b] += weight * s.X[index[a]] * s.X[index[b]];
                }
            }
        }
        for (int a = 0; a < n; ++a) {
            hessian[a][a] += 1e-6 * static_cast<double>(samples.size());
        }
        Solve(hessian, gradient, n);
        double largest = 0;
        for (int a = 0; a < n; ++a) {
            beta[index[a]] -= gradient[a];
            largest = std::max(largest, std::fabs(gradient[a]));
        }
        if (largest < 1e-9) {
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "Usage: talvoro-tune POSITIONS [--without NAME]...\n"
                     "  NAME: base tuz tuz-on-board cells row odd threat\n");
        return 2;
    }
    bool used[kFeatures] = {true, true, true, true, true, true, true};
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--without") != 0) {
            std::fprintf(stderr, "talvoro-tune: unknown option %s\n", argv[i]);
            return 2;
        }
        for (int f = 0; f < kFeatures; ++f) {
            if (std::strcmp(argv[i + 1], kNames[f]) == 0) {
                used[f] = false;
            }
        }
    }
    std::ifstream in(argv[1]);
    std::vector<TSample> fit, check;
    std::string line;
    int64_t read = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        TGameState state;
        int32_t result = 0;
        for (int32_t cell = 1; cell <= kBoardCells; ++cell) {
            words >> state.Cells[cell];
        }
        words >> state.Bases[1] >> state.Bases[2] >> state.Tuz[1] >> state.Tuz[2] >> state.ToMove >>
            result;
        if (!words || result == 0 || !Quiet(state)) {
            continue;
        }
        TSample sample;
        Counts(state, sample.X);
        sample.Result = result == 3 ? 0.5 : result == state.ToMove ? 1.0 : 0.0;
        // Every tenth position is kept aside to show the fit holds beyond
        // the positions it was made on.
        (++read % 10 == 0 ? check : fit).push_back(sample);
    }
    if (fit.empty()) {
        std::fprintf(stderr, "talvoro-tune: no quiet positions of finished games\n");
        return 1;
    }
    // The weights as they are, with the scale that fits them best.
    const TEvalWeights current = TMaster(1).Weights();
    const double weights[kFeatures] = {
        static_cast<double>(current.Base),       static_cast<double>(current.HeldTuz),
        static_cast<double>(current.TuzOnBoard), static_cast<double>(current.NonEmptyCell),
        static_cast<double>(current.RowBall),    static_cast<double>(current.OddCell),
        static_cast<double>(current.Threat)};
    double bestScale = 0;
    double bestLoss = 1e9;
    const bool all[kFeatures] = {true, true, true, true, true, true, true};
    for (double scale = 0.0005; scale < 0.02; scale *= 1.02) {
        double beta[kFeatures];
        for (int i = 0; i < kFeatures; ++i) {
            beta[i] = weights[i] * scale;
        }
        const double loss = Loss(fit, beta, all);
        if (loss < bestLoss) {
            bestLoss = loss;
            bestScale = scale;
        }
    }
    double now[kFeatures];
    for (int i = 0; i < kFeatures; ++i) {
        now[i] = weights[i] * bestScale;
    }
    double beta[kFeatures] = {};
    for (int i = 0; i < kFeatures; ++i) {
        beta[i] = used[i] ? now[i] : 0;
    }
    Fit(fit, beta, used);
    std::printf("%zu quiet positions to fit, %zu to check\n", fit.size(), check.size());
    std::printf("the weights as they are, scale %.5f: loss %.5f (check %.5f)\n", bestScale,
                bestLoss, Loss(check, now, all));
    std::printf("fitted: loss %.5f (check %.5f)\n", Loss(fit, beta, used), Loss(check, beta, used));
    for (int i = 0; i < kFeatures; ++i) {
        std::printf("  %-13s %8.1f  (now %d)\n", kNames[i],
                    used[i] && beta[0] != 0 ? 100 * beta[i] / beta[0] : 0.0,
                    static_cast<int>(weights[i]));
    }
    return 0;
}
