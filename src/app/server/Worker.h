#pragma once

// A worker of vemra-server: answers the request frames on its standard input one after another
// on its standard output, within aMemoryMB of address space, until its input ends.
int RunServerWorker(int aMemoryMB);
