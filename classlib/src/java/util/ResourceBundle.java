/*
 * Locale-specific objects looked up by key. getBundle finds, for a base name and a locale,
 * the bundles of the locale's candidates (language_country_variant up to the base bundle) as
 * classes or .properties resources of a class loader, links each to the next more general
 * one as its parent, and caches the result per loader, name and locale. A Control decides
 * the candidates, formats and fallback locale.
 */
package java.util;

import java.io.IOException;
import java.io.InputStream;

public abstract class ResourceBundle {
    protected ResourceBundle parent;
    /** The locale getBundle loaded this bundle for; null for a bundle made otherwise. */
    private Locale locale;
    private volatile Set<String> keySet;

    /** Bundles found, by loader, base name and locale; a missing one maps to NONE. */
    private static final HashMap<List<Object>, ResourceBundle> CACHE = new HashMap<List<Object>, ResourceBundle>();
    private static final ResourceBundle NONE = new ResourceBundle() {
        protected Object handleGetObject(String key) {
            return null;
        }

        public Enumeration<String> getKeys() {
            return Collections.enumeration(Collections.<String>emptySet());
        }
    };

    public ResourceBundle() {
    }

    public final String getString(String key) {
        return (String) getObject(key);
    }

    public final String[] getStringArray(String key) {
        return (String[]) getObject(key);
    }

    /** The object of a key, from this bundle or else its parents; MissingResourceException when none has it. */
    public final Object getObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        for (ResourceBundle bundle = this; bundle != null; bundle = bundle.parent) {
            Object value = bundle.handleGetObject(key);
            if (value != null) {
                return value;
            }
        }
        throw new MissingResourceException("Can't find resource for bundle " + getClass().getName() + ", key " + key,
                getClass().getName(), key);
    }

    public Locale getLocale() {
        return locale;
    }

    protected void setParent(ResourceBundle parent) {
        this.parent = parent;
    }

    protected abstract Object handleGetObject(String key);

    public abstract Enumeration<String> getKeys();

    public boolean containsKey(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        for (ResourceBundle bundle = this; bundle != null; bundle = bundle.parent) {
            if (bundle.handleKeySet().contains(key)) {
                return true;
            }
        }
        return false;
    }

    /** Every key of this bundle and its parents. */
    public Set<String> keySet() {
        Set<String> keys = new HashSet<String>();
        for (ResourceBundle bundle = this; bundle != null; bundle = bundle.parent) {
            keys.addAll(bundle.handleKeySet());
        }
        return keys;
    }

    /** The keys this bundle itself holds (not its parents'). */
    protected Set<String> handleKeySet() {
        Set<String> keys = keySet;
        if (keys == null) {
            keys = new HashSet<String>();
            for (Enumeration<String> e = getKeys(); e.hasMoreElements();) {
                String key = e.nextElement();
                if (handleGetObject(key) != null) {
                    keys.add(key);
                }
            }
            keySet = keys;
        }
        return keys;
    }

    /** The keys of a bundle's own table followed by its parent's keys it does not hold. */
    static Enumeration<String> keysWithParent(final Set<String> own, final ResourceBundle parent) {
        Set<String> all = new LinkedHashSet<String>(own);
        if (parent != null) {
            for (Enumeration<String> e = parent.getKeys(); e.hasMoreElements();) {
                all.add(e.nextElement());
            }
        }
        return Collections.enumeration(all);
    }

    // ---- lookup ----

    /** The first caller outside this class, found through the security manager's class context. */
    private static ClassLoader callerLoader() {
        Class<?>[] context = new CallerFinder().classes();
        for (int i = 0; i < context.length; i++) {
            Class<?> c = context[i];
            if (c != ResourceBundle.class && c != CallerFinder.class) {
                ClassLoader loader = c.getClassLoader();
                return loader != null ? loader : ClassLoader.getSystemClassLoader();
            }
        }
        return ClassLoader.getSystemClassLoader();
    }

    private static final class CallerFinder extends SecurityManager {
        Class<?>[] classes() {
            return getClassContext();
        }
    }

    public static final ResourceBundle getBundle(String baseName) {
        return getBundle(baseName, Locale.getDefault(), callerLoader(), Control.DEFAULT);
    }

    public static final ResourceBundle getBundle(String baseName, Control control) {
        return getBundle(baseName, Locale.getDefault(), callerLoader(), control);
    }

    public static final ResourceBundle getBundle(String baseName, Locale locale) {
        return getBundle(baseName, locale, callerLoader(), Control.DEFAULT);
    }

    public static final ResourceBundle getBundle(String baseName, Locale targetLocale, Control control) {
        return getBundle(baseName, targetLocale, callerLoader(), control);
    }

    public static ResourceBundle getBundle(String baseName, Locale locale, ClassLoader loader) {
        return getBundle(baseName, locale, loader, Control.DEFAULT);
    }

    public static ResourceBundle getBundle(String baseName, Locale targetLocale, ClassLoader loader,
            Control control) {
        if (baseName == null || targetLocale == null || loader == null || control == null) {
            throw new NullPointerException();
        }
        Locale locale = targetLocale;
        ResourceBundle baseBundle = null;
        while (true) {
            ResourceBundle bundle = chain(baseName, locale, loader, control);
            if (bundle != null && !(Locale.ROOT.equals(bundle.locale) && !locale.equals(Locale.ROOT))) {
                return bundle;
            }
            if (bundle != null && baseBundle == null) {
                baseBundle = bundle;
            }
            Locale fallback = control.getFallbackLocale(baseName, locale);
            if (fallback == null || fallback.equals(locale)) {
                break;
            }
            locale = fallback;
        }
        if (baseBundle != null) {
            return baseBundle;
        }
        throw new MissingResourceException("Can't find bundle for base name " + baseName + ", locale " + targetLocale,
                baseName + "_" + targetLocale, "");
    }

    /** The most specific bundle of a locale's candidates with its parents linked, or null when none exists. */
    private static ResourceBundle chain(String baseName, Locale locale, ClassLoader loader, Control control) {
        List<Locale> candidates = control.getCandidateLocales(baseName, locale);
        ResourceBundle child = null;
        ResourceBundle first = null;
        for (int i = 0; i < candidates.size(); i++) {
            ResourceBundle bundle = load(baseName, candidates.get(i), loader, control);
            if (bundle == null) {
                continue;
            }
            if (child == null) {
                first = bundle;
            } else if (child.parent == null) {
                child.setParent(bundle);
            }
            child = bundle;
        }
        return first;
    }

    private static ResourceBundle load(String baseName, Locale locale, ClassLoader loader, Control control) {
        List<Object> key = new ArrayList<Object>(3);
        key.add(new LoaderKey(loader));
        key.add(baseName);
        key.add(locale);
        synchronized (CACHE) {
            ResourceBundle cached = CACHE.get(key);
            if (cached != null) {
                return cached == NONE ? null : cached;
            }
        }
        ResourceBundle bundle = null;
        List<String> formats = control.getFormats(baseName);
        for (int i = 0; i < formats.size() && bundle == null; i++) {
            try {
                bundle = control.newBundle(baseName, locale, formats.get(i), loader, false);
            } catch (ClassCastException e) {
                throw e;
            } catch (Exception e) {
                bundle = null;
            } catch (LinkageError e) {
                bundle = null;
            }
        }
        if (bundle != null) {
            bundle.locale = locale;
        }
        if (control.getTimeToLive(baseName, locale) != Control.TTL_DONT_CACHE) {
            synchronized (CACHE) {
                CACHE.put(key, bundle == null ? NONE : bundle);
            }
        }
        return bundle;
    }

    /** A class loader compared by identity. */
    private static final class LoaderKey {
        final ClassLoader loader;

        LoaderKey(ClassLoader loader) {
            this.loader = loader;
        }

        public boolean equals(Object o) {
            return o instanceof LoaderKey && ((LoaderKey) o).loader == loader;
        }

        public int hashCode() {
            return System.identityHashCode(loader);
        }
    }

    public static final void clearCache() {
        clearCache(callerLoader());
    }

    public static final void clearCache(ClassLoader loader) {
        if (loader == null) {
            throw new NullPointerException();
        }
        synchronized (CACHE) {
            for (Iterator<List<Object>> it = CACHE.keySet().iterator(); it.hasNext();) {
                if (((LoaderKey) it.next().get(0)).loader == loader) {
                    it.remove();
                }
            }
        }
    }

    /** How getBundle finds bundles: candidate locales, formats, fallback and caching. */
    public static class Control {
        public static final List<String> FORMAT_DEFAULT = Collections.unmodifiableList(Arrays.asList("java.class",
                "java.properties"));
        public static final List<String> FORMAT_CLASS = Collections.unmodifiableList(Arrays.asList("java.class"));
        public static final List<String> FORMAT_PROPERTIES = Collections.unmodifiableList(
                Arrays.asList("java.properties"));
        public static final long TTL_DONT_CACHE = -1;
        public static final long TTL_NO_EXPIRATION_CONTROL = -2;

        static final Control DEFAULT = new Control();

        private final List<String> formats;
        private final boolean fallback;

        protected Control() {
            this(FORMAT_DEFAULT, true);
        }

        private Control(List<String> formats, boolean fallback) {
            this.formats = formats;
            this.fallback = fallback;
        }

        private static List<String> known(List<String> formats) {
            if (formats == null) {
                throw new NullPointerException();
            }
            if (formats.equals(FORMAT_DEFAULT)) {
                return FORMAT_DEFAULT;
            }
            if (formats.equals(FORMAT_CLASS)) {
                return FORMAT_CLASS;
            }
            if (formats.equals(FORMAT_PROPERTIES)) {
                return FORMAT_PROPERTIES;
            }
            throw new IllegalArgumentException();
        }

        public static final Control getControl(List<String> formats) {
            List<String> list = known(formats);
            return list == FORMAT_DEFAULT ? DEFAULT : new Control(list, true);
        }

        public static final Control getNoFallbackControl(List<String> formats) {
            return new Control(known(formats), false);
        }

        public List<String> getFormats(String baseName) {
            if (baseName == null) {
                throw new NullPointerException();
            }
            return formats;
        }

        /** language_country_variant, language_country, language, then the base (ROOT), empty parts left out. */
        public List<Locale> getCandidateLocales(String baseName, Locale locale) {
            if (baseName == null || locale == null) {
                throw new NullPointerException();
            }
            String language = locale.getLanguage();
            String country = locale.getCountry();
            String variant = locale.getVariant();
            List<Locale> candidates = new ArrayList<Locale>(4);
            if (variant.length() > 0) {
                candidates.add(locale);
            }
            if (country.length() > 0) {
                candidates.add(variant.length() == 0 ? locale : new Locale(language, country));
            }
            if (language.length() > 0) {
                candidates.add(country.length() == 0 && variant.length() == 0 ? locale : new Locale(language));
            }
            candidates.add(Locale.ROOT);
            return candidates;
        }

        /** The default locale, unless it is the locale looked up already (or fallback is off). */
        public Locale getFallbackLocale(String baseName, Locale locale) {
            if (baseName == null) {
                throw new NullPointerException();
            }
            if (!fallback) {
                return null;
            }
            Locale defaultLocale = Locale.getDefault();
            return locale.equals(defaultLocale) ? null : defaultLocale;
        }

        public ResourceBundle newBundle(String baseName, Locale locale, String format, ClassLoader loader,
                boolean reload) throws IllegalAccessException, InstantiationException, IOException {
            if (baseName == null || locale == null || format == null || loader == null) {
                throw new NullPointerException();
            }
            String bundleName = toBundleName(baseName, locale);
            if (format.equals("java.class")) {
                Class<?> bundleClass;
                try {
                    bundleClass = loader.loadClass(bundleName);
                } catch (ClassNotFoundException e) {
                    return null;
                }
                if (!ResourceBundle.class.isAssignableFrom(bundleClass)) {
                    throw new ClassCastException(bundleClass.getName() + " cannot be cast to ResourceBundle");
                }
                return (ResourceBundle) bundleClass.newInstance();
            }
            if (format.equals("java.properties")) {
                InputStream in = loader.getResourceAsStream(toResourceName(bundleName, "properties"));
                if (in == null) {
                    return null;
                }
                try {
                    return new PropertyResourceBundle(in);
                } finally {
                    in.close();
                }
            }
            throw new IllegalArgumentException("unknown format: " + format);
        }

        public long getTimeToLive(String baseName, Locale locale) {
            if (baseName == null || locale == null) {
                throw new NullPointerException();
            }
            return TTL_NO_EXPIRATION_CONTROL;
        }

        public boolean needsReload(String baseName, Locale locale, String format, ClassLoader loader,
                ResourceBundle bundle, long loadTime) {
            if (bundle == null) {
                throw new NullPointerException();
            }
            return false;
        }

        public String toBundleName(String baseName, Locale locale) {
            if (locale.equals(Locale.ROOT)) {
                return baseName;
            }
            String language = locale.getLanguage();
            String country = locale.getCountry();
            String variant = locale.getVariant();
            if (language.length() == 0 && country.length() == 0 && variant.length() == 0) {
                return baseName;
            }
            StringBuilder name = new StringBuilder(baseName).append('_');
            if (variant.length() > 0) {
                name.append(language).append('_').append(country).append('_').append(variant);
            } else if (country.length() > 0) {
                name.append(language).append('_').append(country);
            } else {
                name.append(language);
            }
            return name.toString();
        }

        public final String toResourceName(String bundleName, String suffix) {
            if (suffix == null) {
                throw new NullPointerException();
            }
            return bundleName.replace('.', '/') + '.' + suffix;
        }
    }
}
