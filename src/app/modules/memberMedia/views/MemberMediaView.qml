import Kovanta

PlaceholderPage {
    title: "Member Media"
}
