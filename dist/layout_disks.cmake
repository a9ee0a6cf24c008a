# Lays out the distribution disks as folders: DISKS/disk1 holds the installer, its setup script
# and the grade book, DISKS/disk2 the help file and the sample class. Run by the distribution
# target with -DDISKS= -DSCRIPT= -DINSTALLER= -DGRADEBOOK= -DHELP= -DSAMPLE=.
set(disk1 ${DISKS}/disk1)
set(disk2 ${DISKS}/disk2)
file(REMOVE_RECURSE ${disk1} ${disk2})
file(MAKE_DIRECTORY ${disk1} ${disk2})
file(COPY_FILE ${INSTALLER} ${disk1}/INSTALL.EXE)
file(COPY_FILE ${GRADEBOOK} ${disk1}/MARKOLET.EXE)
file(COPY_FILE ${HELP} ${disk2}/MARKOLET.HLP)
file(COPY_FILE ${SAMPLE} ${disk2}/ALGEBRA.MKL)

# The space the installed files take: each file rounded up to whole 4 kB blocks.
set(NEEDED_SPACE 0)
foreach(installed ${disk1}/MARKOLET.EXE ${disk2}/MARKOLET.HLP ${disk2}/ALGEBRA.MKL)
  file(SIZE ${installed} size)
  math(EXPR NEEDED_SPACE "${NEEDED_SPACE} + (${size} + 4095) / 4096 * 4096")
endforeach()
configure_file(${SCRIPT} ${disk1}/APPSETUP.INF @ONLY NEWLINE_STYLE DOS)
