page backdrop=story/backdrops/burst speaker=Alba02 term=Story_Alba_AC3
  figure worker3 laugh x=-90 y=-240 scale=1.3
  figure drovik1 dizzy x=165 y=-170 scale=0.6 flip
  prop story/props/notes x=-170 y=80
