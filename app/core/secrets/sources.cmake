target_sources(korvane_app PRIVATE
    core/secrets/keychain_secret_store.cpp
    core/secrets/keychain_secret_store.h
    core/secrets/keychain_thread.cpp
    core/secrets/keychain_thread.h
    core/secrets/secret_store.h)
