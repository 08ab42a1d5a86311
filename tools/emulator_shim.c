/* Preloaded into 32-bit Wine where it runs under qemu-i386. It declares what it needs itself, so that it builds with
 * `gcc -m32 -nostdlib` and no 32-bit headers. */
char* getenv(const char*);
int unsetenv(const char*);
int strcmp(const char*, const char*);
int execvp(const char*, char* const[]);

/* 64-bit children, such as the Wine server, cannot load this library. */
__attribute__((constructor)) static void hide_from_children(void) {
    unsetenv("LD_PRELOAD");
}

/* Wine starts every Windows process by executing its loader again, which needs the emulator too. */
int execv(const char* path, char* const argv[]) {
    if (strcmp(path, "/usr/lib/wine/wine") != 0)
        return execvp(path, argv);
    int count = 0;
    while (argv[count])
        count++;
    char* emulated[count + 4];
    emulated[0] = "qemu-i386";
    emulated[1] = "-E";
    emulated[2] = getenv("RUN32_PRELOAD");
    for (int i = 0; i <= count; i++)
        emulated[3 + i] = argv[i];
    return execvp(emulated[0], emulated);
}
