// The least a headless start of the game can cost: a program that does nothing, linked (not as needed) to
// every shared library the game links, so the loader maps and relocates them all just as for `varkona`.

int main() {
    return 0;
}
