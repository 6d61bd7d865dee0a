page backdrop=story/backdrops/links speaker=Premium14 term=Story_AlbaHappy_AH14
  figure premium14 laugh x=-110 y=-175 scale=0.9
  figure drovik1 cry x=130 y=-175 scale=0.85 flip
