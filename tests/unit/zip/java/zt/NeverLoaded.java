/* Never used: findLoadedSystemClass must not load it. */
package zt;

public class NeverLoaded {
}
