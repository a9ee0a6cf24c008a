// Our own extension of KERNEL, beside the DOS functions: no Windows 3.x call does this. A
// program that works through many files of the same directories (an installer's copy) holds the
// listing cache for that while, so that a name looked up does not cost a reading of its whole
// directory each time, which would make the work grow with the square of the directory's size.
//
// While it is held, each host directory the DOS view reads is read once and its listing kept,
// and the directory that holds each path resolved is kept open, so that the next path through
// it starts there, without a walk from the drive's folder, and its files are opened through it.
// The host tells of every change to a directory kept or on the way to one (inotify(7)). A file
// or directory this process makes through the DOS view joins the kept listing; any other
// change, whoever makes it (another process, or this one by other means), drops the listing of
// its directory and every kept directory whose way it changes, so the next look reads and
// walks again; another directory in the place of the drive's folder drops them all. What a
// program sees is the same as without the cache. The calls nest: the cache is let go at the
// last Win16EndListingCache; the listings it kept wait for the next hold, which first takes in
// every change heard meanwhile (all of it, should the host have lost count), but the
// directories it held open are closed, so that one removed after the work is freed by its
// removal and not by the next hold.
#pragma once

void Win16BeginListingCache();
void Win16EndListingCache();

// While the cache is held, a moment makes the paths resolved in it see the host as the first of
// them did: the drive's folder is found ready and the host's word of changes is taken in once,
// not for each path. A program holds one for paths that belong together, with no wait for
// anyone between them, such as the files of one copy item: a change made behind it meanwhile is
// seen by the next path after the moment, as it would be had it come a moment later; but an
// open or create that fails once the host has changed since the moment's first look is tried
// again with the moment looking anew, so that no failure comes of what the moment did not see.
// What a search of the moment saw of an entry spares the open of it that follows its own look;
// the open checks what it reached.
// The calls nest as the cache's do; without the cache held a moment changes nothing.
void Win16BeginListingMoment();
void Win16EndListingMoment();
