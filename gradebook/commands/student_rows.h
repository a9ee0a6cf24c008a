// Inserting and deleting students: whole student records shift, each keeping its name, scores
// and final grade. Both act on the student of the current cell; in the Info or Max row there
// is none, and they only beep.
#pragma once

// Opens an empty record at the current student and pushes the following ones down; the last
// student is lost (asked first when that student has a name).
void InsertStudent();

// Removes the current student after asking and pulls the following ones up, leaving the last
// record empty.
void DeleteStudent();
