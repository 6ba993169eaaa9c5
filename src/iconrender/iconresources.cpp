// The icon resources are generated at build time; this unit gives their library a body.
