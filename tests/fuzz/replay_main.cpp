// Without libFuzzer (a gcc build): feeds a fuzz target every seed of the
// folders it is given, every cut of each seed and each seed with every byte
// changed in turn, so the sanitizer build checks the decoders and the slide
// XML reader on many broken files on each run.
#include <cstdint>
#include <cstdio>
#include <vector>

#include <QDirIterator>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Values that most often move a decoder off its path: none, all, sign flipped.
constexpr uint8_t kReplacements[] = {0x00, 0xFF, 0x80};

void Run(const std::vector<uint8_t>& input, size_t length)
{
    // A copy of exactly that length, so a read past its end is caught.
    const std::vector<uint8_t> copy(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(length));
    LLVMFuzzerTestOneInput(copy.data(), copy.size());
}

long long Replay(const QByteArray& seed)
{
    std::vector<uint8_t> input(seed.begin(), seed.end());
    long long runs = 0;
    for (size_t length = 0; length <= input.size(); ++length, ++runs)
        Run(input, length);
    for (size_t i = 0; i < input.size(); ++i) {
        const uint8_t original = input[i];
        for (uint8_t value : kReplacements) {
            input[i] = value == 0x80 ? static_cast<uint8_t>(original ^ 0x80) : value;
            Run(input, input.size());
            ++runs;
        }
        input[i] = original;
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv)
{
    int seeds = 0;
    long long runs = 0;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            runs += Replay(file.readAll());
            ++seeds;
        }
    }
    if (seeds == 0) {
        std::fprintf(stderr, "no seeds found\n");
        return 1;
    }
    std::printf("%d seeds, %lld inputs decoded\n", seeds, runs);
    return 0;
}
