// Keeps a module library non-empty while its folder has no sources yet.
