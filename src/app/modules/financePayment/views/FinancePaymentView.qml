import Kovanta

PlaceholderPage {
    title: "Finance & Methods"
}
