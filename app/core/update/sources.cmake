target_sources(korvane_app PRIVATE
    core/update/crypto_library/update_crypto_library.h
    core/update/installer_download.cpp core/update/installer_download.h
    core/update/installer_launcher.cpp core/update/installer_launcher.h
    core/update/sha256_stream.cpp core/update/sha256_stream.h
    core/update/update_crypto.cpp core/update/update_crypto.h
    core/update/update_failure.h
    core/update/update_folder.cpp core/update/update_folder.h
    core/update/update_manifest.cpp core/update/update_manifest.h
    core/update/update_signature.cpp core/update/update_signature.h
    core/update/update_status.h
    core/update/update_version.cpp core/update/update_version.h
    core/update/updater.cpp core/update/updater.h
    core/update/updater_settings.h)
