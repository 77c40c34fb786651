/*
 * The lookup every engine's getInstance uses: the first installed provider (or the named one)
 * whose service of the type and algorithm makes an instance of the engine's SPI class. An
 * implementation class that is missing or of the wrong kind counts as not available.
 */
package norq.security;

import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.Security;
import java.util.ArrayList;
import java.util.List;

public final class EngineLookup {
    /** What a lookup found: the implementation, its provider and the service. */
    public static final class Found {
        public final Object impl;
        public final Provider provider;
        public final Provider.Service service;

        Found(Object impl, Provider provider, Provider.Service service) {
            this.impl = impl;
            this.provider = provider;
            this.service = service;
        }
    }

    private EngineLookup() {
    }

    /** From the installed providers in order of preference. */
    public static Found find(String type, String algorithm, Class<?> spiClass) throws NoSuchAlgorithmException {
        return find(type, algorithm, spiClass, null, null);
    }

    /** From the installed provider of the given name. */
    public static Found find(String type, String algorithm, Class<?> spiClass, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        if (provider == null || provider.length() == 0) {
            throw new IllegalArgumentException("missing provider");
        }
        Provider p = Security.getProvider(provider);
        if (p == null) {
            throw new NoSuchProviderException("no such provider: " + provider);
        }
        return find(type, algorithm, spiClass, p, null);
    }

    /** From the given provider, installed or not. */
    public static Found find(String type, String algorithm, Class<?> spiClass, Provider provider)
            throws NoSuchAlgorithmException {
        if (provider == null) {
            throw new IllegalArgumentException("missing provider");
        }
        return find(type, algorithm, spiClass, provider, null);
    }

    /** Like find, with a constructor parameter for the implementation. */
    public static Found find(String type, String algorithm, Class<?> spiClass, Provider provider,
            Object constructorParameter) throws NoSuchAlgorithmException {
        if (algorithm == null) {
            throw new NullPointerException("null algorithm name");
        }
        NoSuchAlgorithmException first = null;
        Provider[] candidates = provider != null ? new Provider[] {provider} : Security.getProviders();
        for (int i = 0; i < candidates.length; i++) {
            Provider.Service s = candidates[i].getService(type, algorithm);
            if (s == null) {
                continue;
            }
            try {
                return new Found(instantiate(s, spiClass, constructorParameter), candidates[i], s);
            } catch (NoSuchAlgorithmException e) {
                if (first == null) {
                    first = e;
                }
            }
        }
        if (provider != null && first != null) {
            throw first;
        }
        if (provider != null) {
            throw chained(new NoSuchAlgorithmException("no such algorithm: " + algorithm + " for provider "
                    + provider.getName()), first);
        }
        throw chained(new NoSuchAlgorithmException(algorithm + " " + type + " not available"), first);
    }

    /** Every service of the type and algorithm, from the given provider or all installed ones. */
    public static List<Provider.Service> services(String type, String algorithm, Provider provider) {
        List<Provider.Service> found = new ArrayList<Provider.Service>();
        Provider[] candidates = provider != null ? new Provider[] {provider} : Security.getProviders();
        for (int i = 0; i < candidates.length; i++) {
            Provider.Service s = candidates[i].getService(type, algorithm);
            if (s != null) {
                found.add(s);
            }
        }
        return found;
    }

    /** A new implementation from the service, checked to be an instance of spiClass. */
    public static Object instantiate(Provider.Service s, Class<?> spiClass, Object constructorParameter)
            throws NoSuchAlgorithmException {
        Object impl = s.newInstance(constructorParameter);
        if (spiClass != null && !spiClass.isInstance(impl)) {
            throw new NoSuchAlgorithmException("class configured for " + s.getType() + ": " + s.getClassName()
                    + " not a " + s.getType());
        }
        return impl;
    }

    private static NoSuchAlgorithmException chained(NoSuchAlgorithmException e, Throwable cause) {
        if (cause != null) {
            e.initCause(cause);
        }
        return e;
    }
}
