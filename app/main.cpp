#include <cstdio>

int main() {
    std::puts("steam train: nothing to play yet");
    return 0;
}
