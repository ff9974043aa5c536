# Run by CPack after the install into its staging folder: adds the files of
# the Debian package that a plain install has no use for.
set(doc ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_VELLIX_DOCDIR})
file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_VELLIX_DEBIAN_FILES_DIR}/copyright ${doc}/copyright)
# gzip -n: no name or time stamp, so the same changelog gives the same bytes.
execute_process(COMMAND gzip -9nc ${CPACK_VELLIX_DEBIAN_FILES_DIR}/changelog
                OUTPUT_FILE ${doc}/changelog.Debian.gz
                COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${doc}/copyright ${doc}/changelog.Debian.gz PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
