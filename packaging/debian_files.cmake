# Run by CPack after the install into its staging folder: strips what Debian
# strips from programs and adds the files of the Debian package that a plain
# install has no use for.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(source ${CPACK_VELLIX_DEBIAN_FILES_DIR})

# CPack's strip leaves the compiler's notes in.
file(GLOB programs ${root}/${CPACK_VELLIX_BINDIR}/*)
execute_process(COMMAND ${CPACK_VELLIX_STRIP} --remove-section=.comment --remove-section=.note ${programs}
                COMMAND_ERROR_IS_FATAL ANY)

# Source file, place in the package.
set(files
    copyright ${CPACK_VELLIX_DOCDIR}/copyright
    lintian-overrides ${CPACK_VELLIX_DATADIR}/lintian/overrides/vellix
    vellix-manual.doc-base ${CPACK_VELLIX_DATADIR}/doc-base/vellix.vellix-manual)
while(files)
  list(POP_FRONT files name destination)
  get_filename_component(folder ${root}/${destination} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${source}/${name} ${root}/${destination})
  file(CHMOD ${root}/${destination} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endwhile()
# gzip -n: no name or time stamp, so the same changelog gives the same bytes.
set(changelog ${root}/${CPACK_VELLIX_DOCDIR}/changelog.Debian.gz)
execute_process(COMMAND gzip -9nc ${source}/changelog OUTPUT_FILE ${changelog} COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${changelog} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
