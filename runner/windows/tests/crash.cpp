// Dies of an access violation.
int main() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
