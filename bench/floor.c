/* The floor of any generator that reads a class document and prints its class: read the
 * document's bytes whole, then write BYTES bytes to standard output in large blocks, taken from
 * the bytes read. Nothing is parsed or generated.
 *   zentaric_floor DOCUMENT BYTES
 */
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kBlock = 1 << 20 };

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: zentaric_floor DOCUMENT BYTES\n");
        return 2;
    }
    const unsigned long long total = strtoull(argv[2], NULL, 10);
    const int fd = open(argv[1], O_RDONLY);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size <= 0) {
        fprintf(stderr, "zentaric_floor: %s: %s\n", argv[1], fd < 0 ? strerror(errno) : "empty or unreadable");
        return 1;
    }
    const size_t size = (size_t)st.st_size;
    char* document = malloc(size);
    size_t got = 0;
    while (document && got < size) {
        const ssize_t n = read(fd, document + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += (size_t)n;
    }
    close(fd);
    if (!document || got != size) {
        fprintf(stderr, "zentaric_floor: %s: cannot read\n", argv[1]);
        return 1;
    }

    /* The output comes from the document's bytes, a block at a time, as a generator's would. */
    for (unsigned long long written = 0; written < total;) {
        const size_t offset = (size_t)(written % size);
        size_t block = size - offset < kBlock ? size - offset : kBlock;
        if (total - written < block)
            block = (size_t)(total - written);
        const ssize_t n = write(STDOUT_FILENO, document + offset, block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fprintf(stderr, "zentaric_floor: write: %s\n", strerror(errno));
            return 1;
        }
        written += (unsigned long long)n;
    }
    free(document);
    return 0;
}
